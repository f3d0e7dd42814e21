# wrong: the answers typed in
# fails: Lets Python work out
# says: typed in
print("Notebooks: 7.5")
print("Pens: 2.4")
print("Total: 9.9")
