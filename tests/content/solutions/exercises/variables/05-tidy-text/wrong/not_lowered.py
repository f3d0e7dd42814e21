# wrong: the spaces tidied, the capitals kept
# fails: clean holds
# says: Make the letters small
raw = "  The   QUICK brown   FOX  "
clean = " ".join(raw.split())
print(clean)
