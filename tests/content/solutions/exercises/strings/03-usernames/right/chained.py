# right: one chained line
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    return full_name.strip().lower().replace(" ", "_")


print(make_username("  Ada Lovelace "))
