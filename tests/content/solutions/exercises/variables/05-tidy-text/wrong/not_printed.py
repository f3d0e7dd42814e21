# wrong: makes clean but prints raw
# fails: Prints clean
# says: Print the variable clean
raw = "  The   QUICK brown   FOX  "
clean = " ".join(raw.lower().split())
print(raw)
