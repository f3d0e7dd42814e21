# right: a record per contact, "in" before reading it, single quotes in the guard
def add_contact(book, name, phone):
    book[name] = {"name": name, "phone": phone}


def find_contact(book, name):
    if name in book:
        return book[name]["phone"]
    return None


def show_contacts(book):
    print("Contacts:")
    for contact in book.values():
        print(f"- {contact['name']}: {contact['phone']}")


def main():
    contacts = {}
    add_contact(contacts, "Ada", "555-0000")
    add_contact(contacts, "Grace", "555-0001")
    show_contacts(contacts)
    print("Ada:", find_contact(contacts, "Ada"))
    print("Bob:", find_contact(contacts, "Bob"))


if __name__ == '__main__':
    main()
