raw = "  The   QUICK brown   FOX  "
