# right: one change a line
raw = "  The   QUICK brown   FOX  "
clean = raw.lower()
clean = clean.split()
clean = " ".join(clean)
print(clean)
