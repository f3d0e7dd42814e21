# right: functions for each step, writelines() and a for loop over the file
def save(name, items):
    with open(name, "w", encoding="utf-8") as file:
        file.writelines(item + "\n" for item in items)


def show(name):
    try:
        with open(name, encoding="utf-8") as file:
            for line in file:
                print(line.rstrip())
    except FileNotFoundError:
        print(f"Sorry, I could not find {name}.")


def ask_number():
    try:
        return int(input("How many? "))
    except ValueError:
        print("Please type a number such as 4.")
        return None


save("groceries.txt", ["bananas", "pasta", "coffee"])
show("groceries.txt")
show("no_such_file.txt")
print("You asked for", ask_number())
