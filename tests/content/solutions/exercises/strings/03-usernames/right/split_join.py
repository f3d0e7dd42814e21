# right: split() and join()
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    return "_".join(full_name.lower().split())


print(make_username("  Ada Lovelace "))
