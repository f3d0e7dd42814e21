# right: the list of words in a variable of its own
raw = "  The   QUICK brown   FOX  "
words = raw.lower().split()
clean = " ".join(words)
print(clean)
