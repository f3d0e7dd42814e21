# wrong: joined with nothing between the words
# fails: clean holds
# says: with nothing between them
raw = "  The   QUICK brown   FOX  "
clean = "".join(raw.lower().split())
print(clean)
