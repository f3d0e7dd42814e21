# wrong: joined with dashes
# fails: clean holds
# says: expected
raw = "  The   QUICK brown   FOX  "
clean = "-".join(raw.lower().split())
print(clean)
