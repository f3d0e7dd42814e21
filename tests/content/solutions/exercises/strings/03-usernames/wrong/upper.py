# wrong: capital letters
# fails: make_username() returns
# says: Make the name small
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.upper()
    name = name.strip()
    return name.replace(" ", "_")


print(make_username("  Ada Lovelace "))
