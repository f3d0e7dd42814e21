# right: the shortest honest version: a walrus loop and one try/except for every bad task number
tasks = []


def add_task(title):
    tasks.append({"title": title, "done": False})


def list_tasks():
    for n, t in enumerate(tasks, 1):
        print(f"{n}. {t['title']} - {'done' if t['done'] else 'to do'}")


def complete_task(number):
    tasks[number - 1]["done"] = True


def remove_task(number):
    tasks.pop(number - 1)


def show_menu():
    print()
    print("1. Add a task")
    print("2. List tasks")
    print("3. Complete a task")
    print("4. Remove a task")
    print("5. Quit")


show_menu()
while (choice := input("Choose 1-5: ").strip()) != "5":
    try:
        if choice == "1":
            add_task(input("Task: "))
        elif choice in ("3", "4"):
            number = int(input("Task number: "))
            if not 1 <= number <= len(tasks):
                raise IndexError
            (complete_task if choice == "3" else remove_task)(number)
        elif choice == "2":
            list_tasks()
        else:
            print("Choose 1, 2, 3, 4 or 5.")
    except (ValueError, IndexError):
        print("No such task.")
    show_menu()
