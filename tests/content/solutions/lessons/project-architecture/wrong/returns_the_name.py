# wrong: find_contact returns the name it was given, not the phone
# fails: find_contact(book, name) returns
# says: It returns the name
def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    if name in book:
        return name

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    print(find_contact(book, "Ada"))
    show_contacts(book)

if __name__ == "__main__":
    main()
