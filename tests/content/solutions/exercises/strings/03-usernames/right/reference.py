# right: keeps what strip() gives
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    name = full_name.lower()
    name = name.strip()
    return name.replace(" ", "_")


print(make_username("  Ada Lovelace "))
