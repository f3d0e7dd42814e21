# wrong: strips the original name, which throws that away too
# fails: make_username() returns
# says: keep it with name = name.strip()
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.lower()
    full_name = full_name.strip()
    return name.replace(" ", "_")


print(make_username("  Ada Lovelace "))
