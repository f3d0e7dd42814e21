# wrong: the tidy text typed in
# fails: Lets lower()
# says: typed in
raw = "  The   QUICK brown   FOX  "
clean = "the quick brown fox"
print(clean)
