# right: try/except KeyError with a message, the guard the other way round among other statements
def add_contact(book, name, phone):
    book[name] = phone
    print("Added", name)


def find_contact(book, name):
    try:
        return book[name]
    except KeyError:
        print("No contact called", name)
        return ""


def show_contacts(book):
    if not book:
        print("The address book is empty.")
    for name in book:
        print(f"{name:<10}{book[name]}")


def main():
    book = {}
    show_contacts(book)
    for name, phone in [("Ada", "0401 111"), ("Alan", "0402 222"), ("Grace", "0403 333")]:
        add_contact(book, name, phone)
    show_contacts(book)
    print("Alan:", find_contact(book, "Alan"))
    find_contact(book, "Nobody")


if "__main__" == __name__:
    print("Address book")
    main()
    print("Bye")
