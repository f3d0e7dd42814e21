# right: strips the underscores off afterwards
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.lower()
    return name.replace(" ", "_").strip("_")


print(make_username("  Ada Lovelace "))
