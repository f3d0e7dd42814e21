# right: strip() as well, which does no harm
raw = "  The   QUICK brown   FOX  "
clean = " ".join(raw.strip().lower().split())
print(clean)
