# wrong: only the name
# fails: Prints one reason
# says: no reason
print("Ada")
