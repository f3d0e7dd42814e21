# right: compares each time current grows
# longest_streak(results) should return the longest run of wins, "W", in a row.
# It gives 0 for the second list below, where the answer is 3: Step through it, watch best and current.
def longest_streak(results):
    best = 0
    current = 0
    for result in results:
        if result == "W":
            current += 1
            if current > best:
                best = current
        else:
            current = 0
    return best


print(longest_streak(["W", "W", "L", "W"]))
print(longest_streak(["L", "W", "W", "W"]))
