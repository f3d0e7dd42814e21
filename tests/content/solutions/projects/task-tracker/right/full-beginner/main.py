# right: a beginner's long version: range(len()) loops, words for done, try/except for numbers and a
# while loop that reads the choice at its end
# Command-Line Task Tracker
# Add, list, complete and remove tasks from a menu.

tasks = []


def add_task(title):
    new_task = {}
    new_task["title"] = title
    new_task["done"] = False
    tasks.append(new_task)


def list_tasks():
    if len(tasks) == 0:
        print("You have no tasks.")
    for i in range(len(tasks)):
        task = tasks[i]
        if task["done"] == True:
            status = "done"
        else:
            status = "not done"
        print("Task " + str(i + 1) + ": " + task["title"] + " (" + status + ")")


def complete_task(number):
    index = number - 1
    task = tasks[index]
    task["done"] = True
    print("Well done!")


def remove_task(number):
    index = number - 1
    removed = tasks.pop(index)
    print("Removed " + removed["title"])


def show_menu():
    print()
    print("1. Add a task")
    print("2. List tasks")
    print("3. Complete a task")
    print("4. Remove a task")
    print("5. Quit")


def get_number():
    text = input("Task number: ")
    try:
        number = int(text)
    except ValueError:
        print("That is not a number.")
        return 0
    if number < 1 or number > len(tasks):
        print("There is no task number " + str(number) + ".")
        return 0
    return number


show_menu()
choice = input("Choose 1-5: ").strip()
while choice != "5":
    if choice == "1":
        add_task(input("Task: "))
    elif choice == "2":
        list_tasks()
    elif choice == "3":
        number = get_number()
        if number != 0:
            complete_task(number)
    elif choice == "4":
        number = get_number()
        if number != 0:
            remove_task(number)
    else:
        print("Sorry, I do not know that choice.")
    show_menu()
    choice = input("Choose 1-5: ").strip()
print("Bye!")
