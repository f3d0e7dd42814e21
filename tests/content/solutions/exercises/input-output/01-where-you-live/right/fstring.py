# right: an f-string and a longer sentence
who = input("What is your name? ")
where = input("Where do you live? ")
print(f"Nice to meet you, {who}! I hear {where} is lovely.")
