# right: joined first, made small afterwards
raw = "  The   QUICK brown   FOX  "
clean = " ".join(raw.split()).lower()
print(clean)
