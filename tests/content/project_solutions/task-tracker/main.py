tasks = []


def add_task(title):
    tasks.append({"title": title, "done": False})


def list_tasks():
    if not tasks:
        print("No tasks yet.")
    for number, task in enumerate(tasks, start=1):
        mark = "x" if task["done"] else " "
        print(f"{number}. [{mark}] {task['title']}")


def complete_task(number):
    if 1 <= number <= len(tasks):
        tasks[number - 1]["done"] = True
        return True
    return False


def remove_task(number):
    if 1 <= number <= len(tasks):
        tasks.pop(number - 1)
        return True
    return False


def ask_number():
    try:
        return int(input("Task number: "))
    except ValueError:
        return 0


def show_menu():
    print()
    print("1. Add a task")
    print("2. List tasks")
    print("3. Complete a task")
    print("4. Remove a task")
    print("5. Quit")


while True:
    show_menu()
    choice = input("Choose 1-5: ").strip()
    if choice == "1":
        add_task(input("Task: ").strip())
    elif choice == "2":
        list_tasks()
    elif choice == "3":
        if not complete_task(ask_number()):
            print("There is no task with that number.")
    elif choice == "4":
        if not remove_task(ask_number()):
            print("There is no task with that number.")
    elif choice == "5":
        print("Bye!")
        break
    else:
        print("Please choose a number from 1 to 5.")
