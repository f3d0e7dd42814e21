# wrong: split and join, but the case kept
# fails: make_username() returns
# says: Make the name small
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    return "_".join(full_name.split())


print(make_username("  Ada Lovelace "))
