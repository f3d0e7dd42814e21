# right: factors the other way round, break in an else branch
n = 5
for i in range(1, 11):
    print(i, "times", n, "is", i * n)
while True:
    text = input()
    if text != "quit":
        print(text)
    else:
        break
