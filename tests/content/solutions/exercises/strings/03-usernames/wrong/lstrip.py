# wrong: lstrip() only
# fails: make_username() returns
# says: lstrip() removes the spaces at the start only
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.lower()
    name = name.lstrip()
    return name.replace(" ", "_")


print(make_username("  Ada Lovelace "))
