# wrong: the words left as a list
# fails: clean holds
# says: glues them back
raw = "  The   QUICK brown   FOX  "
clean = raw.lower().split()
print(clean)
