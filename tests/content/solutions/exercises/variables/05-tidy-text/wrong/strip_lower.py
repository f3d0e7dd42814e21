# wrong: strip() and lower() leave the spaces between the words
# fails: clean holds
# says: still extra spaces
raw = "  The   QUICK brown   FOX  "
clean = raw.strip().lower()
print(clean)
