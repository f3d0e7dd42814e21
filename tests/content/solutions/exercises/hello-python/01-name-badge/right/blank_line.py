# right: a blank line between the parts
print("HELLO")
print()
print("MY NAME IS")
print()
print("Lin")
