# right: the starter filled in with dictionaries, enumerate(), a while loop and a function per
# choice; bad task numbers are caught before they reach the functions
# Command-Line Task Tracker
# Add, list, complete and remove tasks from a menu.

# milestone 1
tasks = []


# milestone 1
def add_task(title):
    tasks.append({"title": title, "done": False})


# milestone 2
def list_tasks():
    for number, task in enumerate(tasks, start=1):
        mark = "x" if task["done"] else " "
        print(f"{number}. [{mark}] {task['title']}")


# milestone 2
def complete_task(number):
    tasks[number - 1]["done"] = True


# milestone 2
def remove_task(number):
    tasks.pop(number - 1)


def show_menu():
    print()
    print("1. Add a task")
    print("2. List tasks")
    print("3. Complete a task")
    print("4. Remove a task")
    print("5. Quit")


# milestone 4
def ask_task_number():
    answer = input("Task number: ").strip()
    if not answer.isdigit() or not 1 <= int(answer) <= len(tasks):
        print("There is no task with that number.")
        return None
    return int(answer)


# milestone 4
def do_choice(choice):
    if choice == "1":
        add_task(input("Task: "))
    elif choice == "2":
        list_tasks()
    elif choice == "3":
        number = ask_task_number()
        if number is not None:
            complete_task(number)
    elif choice == "4":
        number = ask_task_number()
        if number is not None:
            remove_task(number)
    else:
        print("Please choose a number from 1 to 5.")


# milestone 3
while True:
    show_menu()
    choice = input("Choose 1-5: ").strip()
    if choice == "5":
        print("Goodbye!")
        break
    do_choice(choice)
