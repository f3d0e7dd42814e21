# wrong: removes every space
# fails: make_username() returns
# says: need _ between them
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.lower().strip()
    return name.replace(" ", "")


print(make_username("  Ada Lovelace "))
