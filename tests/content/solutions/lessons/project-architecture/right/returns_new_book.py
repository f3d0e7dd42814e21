# right: add_contact gives back a new book with the contact in it; main() through a helper
def add_contact(book, name, phone):
    new_book = dict(book)
    new_book[name] = phone
    return new_book


def find_contact(book, name):
    return book.get(name, "unknown")


def show_contacts(book):
    lines = [name + " - " + phone for name, phone in book.items()]
    print("\n".join(lines))


def demo(book):
    print("Found:", find_contact(book, "Ada"))
    show_contacts(book)


def main():
    book = add_contact({}, "Ada", "555-1234")
    book = add_contact(book, "Tim", "555-4321")
    demo(book)


if __name__ == "__main__":
    main()
