# right: an f-string for each initial
def initials(name):
    text = ""
    for part in name.strip().split():
        text = text + f"{part[0].upper()}."
    return text


print(initials("ada lovelace"))
