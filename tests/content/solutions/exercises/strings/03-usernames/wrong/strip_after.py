# wrong: strips after replace(), when the spaces are _ already
# fails: make_username() returns
# says: keep it with name = name.strip()
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.lower()
    name = name.replace(" ", "_")
    return name.strip()


print(make_username("  Ada Lovelace "))
