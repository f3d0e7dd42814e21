# wrong: the strip mended, the replace() lost
# fails: make_username() returns
# says: Put _ between the words
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.lower()
    return name.strip()


print(make_username("  Ada Lovelace "))
