# wrong: split(" ") keeps empty words, so join() puts the spaces back
# fails: clean holds
# says: still extra spaces
raw = "  The   QUICK brown   FOX  "
clean = " ".join(raw.lower().split(" "))
print(clean)
