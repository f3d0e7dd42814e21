# right: the hint's line
raw = "  The   QUICK brown   FOX  "
clean = " ".join(raw.lower().split())
print(clean)
