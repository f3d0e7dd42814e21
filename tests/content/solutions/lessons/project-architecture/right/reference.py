# right: the hint's dictionary, get() for an unknown name, main() under the guard
# Parts: add a contact, find a contact, show all contacts, main() to run them


def add_contact(book, name, phone):
    book[name] = phone


def find_contact(book, name):
    return book.get(name)


def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)


def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    add_contact(book, "Lin", "555-9876")
    print(find_contact(book, "Lin"))
    show_contacts(book)


if __name__ == "__main__":
    main()
