# wrong: prints the tidy text without a variable clean
# fails: clean holds
# says: no variable named clean
raw = "  The   QUICK brown   FOX  "
print(" ".join(raw.lower().split()))
