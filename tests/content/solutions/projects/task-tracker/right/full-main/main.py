# right: the menu in a main() function, other key names, the menu worded its own way, and each task
# listed on three lines
tasks = []


def add_task(title):
    task = {"name": title.strip(), "completed": False}
    tasks.append(task)


def list_tasks():
    number = 1
    for task in tasks:
        print("Task", number)
        print("   ", task["name"])
        if task["completed"]:
            print("    status: finished")
        else:
            print("    status: waiting")
        number += 1


def complete_task(number):
    tasks[number - 1]["completed"] = True


def remove_task(number):
    tasks.remove(tasks[number - 1])


def show_menu():
    print("=== My tasks ===")
    print("[1] New task  [2] Show tasks  [3] Mark as finished  [4] Delete  [5] Exit")


def read_task_number():
    text = input("Which task? ")
    if not text.isdigit():
        print(text, "is not a task number.")
        return None
    number = int(text)
    if number == 0 or number > len(tasks):
        print("You have no task", number)
        return None
    return number


def main():
    running = True
    while running:
        show_menu()
        choice = input("> ")
        if choice == "1":
            add_task(input("What do you need to do? "))
        elif choice == "2":
            list_tasks()
        elif choice == "3" or choice == "4":
            number = read_task_number()
            if number is not None and choice == "3":
                complete_task(number)
            elif number is not None:
                remove_task(number)
        elif choice == "5":
            running = False
        else:
            print("Please type 1, 2, 3, 4 or 5.")


if __name__ == "__main__":
    main()
