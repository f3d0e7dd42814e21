# right: a Task class instead of a dictionary, and a question that asks again until the task number
# is one of the tasks
# Command-Line Task Tracker
# Add, list, complete and remove tasks from a menu.


class Task:
    def __init__(self, title):
        self.title = title
        self.done = False


tasks = []


def add_task(title):
    tasks.append(Task(title))


def list_tasks():
    for number, task in enumerate(tasks, 1):
        print(number, "\u2713" if task.done else " ", task.title)


def complete_task(number):
    tasks[number - 1].done = True


def remove_task(number):
    del tasks[number - 1]


def show_menu():
    print()
    print("1. Add a task")
    print("2. List tasks")
    print("3. Complete a task")
    print("4. Remove a task")
    print("5. Quit")


def ask_number():
    while True:
        answer = input("Task number: ")
        if answer.isdigit() and 1 <= int(answer) <= len(tasks):
            return int(answer)
        print(f"Please type a number from 1 to {len(tasks)}.")


while True:
    show_menu()
    choice = input("Choose 1-5: ").strip()
    if choice == "5":
        break
    if choice == "1":
        add_task(input("Task: "))
    elif choice == "2":
        list_tasks()
    elif choice in ("3", "4") and not tasks:
        print("There are no tasks yet.")
    elif choice == "3":
        complete_task(ask_number())
    elif choice == "4":
        remove_task(ask_number())
    else:
        print("Unknown choice:", choice)
