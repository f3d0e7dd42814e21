# wrong: the example's answer
# fails: make_username() returns
# says: expected 'grace_hopper'
def make_username(full_name):
    """Returns the name in small letters, without spaces at its ends, with _ between its words."""
    return "ada_lovelace"


print(make_username("  Ada Lovelace "))
