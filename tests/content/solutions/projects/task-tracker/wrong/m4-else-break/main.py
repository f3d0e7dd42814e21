# wrong: an unknown choice ends the program
# milestone: 4
# fails: Unknown menu choices
# says: ended after 1 of the 5 answers
# Command-Line Task Tracker
# Add, list, complete and remove tasks from a menu.

# Milestone 1: every task is a dictionary with its "title" and whether it is
# "done" (True or False); tasks holds them in the order they were added.
tasks = []


def add_task(title):
    # Milestone 1: add a new task, not done yet, at the end of tasks
    task = {"title": title, "done": False}
    tasks.append(task)


def list_tasks():
    # Milestone 2: print every task with its number (starting at 1) and
    # whether it is done
    for number, task in enumerate(tasks, start=1):
        if task["done"]:
            print(number, task["title"], "(done)")
        else:
            print(number, task["title"])


def complete_task(number):
    # Milestone 2: mark the task with this number (starting at 1) as done
    tasks[number - 1]["done"] = True


def remove_task(number):
    # Milestone 2: remove the task with this number (starting at 1)
    tasks.pop(number - 1)


def show_menu():
    print()
    print("1. Add a task")
    print("2. List tasks")
    print("3. Complete a task")
    print("4. Remove a task")
    print("5. Quit")


# Milestone 3: keep showing the menu until the user chooses 5.
# Milestone 4: an unknown choice, or a task number that is not a number or
# that no task has, should get a message instead of a crash.
while True:
    show_menu()
    choice = input("Choose 1-5: ").strip()
    if choice == "1":
        add_task(input("Task: "))
    elif choice == "2":
        list_tasks()
    elif choice == "3":
        complete_task(int(input("Task number: ")))
    elif choice == "4":
        remove_task(int(input("Task number: ")))
    elif choice == "5":
        break
    else:
        print("Goodbye!")
        break
