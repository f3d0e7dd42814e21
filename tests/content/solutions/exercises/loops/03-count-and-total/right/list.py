# right: keeps the numbers in a list
typed = []
while True:
    number = int(input("Number (0 to stop): "))
    if number == 0:
        break
    typed.append(number)
print(f"Count: {len(typed)}")
print(f"Total: {sum(typed)}")
