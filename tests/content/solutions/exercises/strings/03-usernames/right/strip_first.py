# right: strips first, in a line of its own
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.strip()
    name = name.lower()
    return name.replace(" ", "_")


print(make_username("  Ada Lovelace "))
