# right: the whole menu in the question itself, and a done task marked with [x]
tasks = []


def add_task(title):
    tasks.append(dict(title=title, done=False))


def list_tasks():
    lines = [f"{i + 1}) [{'x' if task['done'] else ' '}] {task['title']}" for i, task in enumerate(tasks)]
    print("\n".join(lines))


def complete_task(number):
    tasks[number - 1]["done"] = True


def remove_task(number):
    tasks.pop(number - 1)


def number_from(text):
    if text.strip().isdigit() and 0 < int(text) <= len(tasks):
        return int(text)
    print("There is no task", repr(text))
    return None


while True:
    choice = input("1 add / 2 list / 3 complete / 4 remove / 5 quit: ").strip()
    if choice == "5":
        print("Goodbye")
        break
    elif choice == "1":
        add_task(input("Task: "))
    elif choice == "2":
        list_tasks()
    elif choice == "3":
        number = number_from(input("Task number: "))
        if number:
            complete_task(number)
    elif choice == "4":
        number = number_from(input("Task number: "))
        if number:
            remove_task(number)
    else:
        print("I don't know", repr(choice))
