# wrong: prints the username
# fails: make_username() returns
# says: return the username
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.lower().strip()
    print(name.replace(" ", "_"))


print(make_username("  Ada Lovelace "))
