# wrong: find_contact prints the phone instead of returning it
# fails: find_contact(book, name) returns
# says: prints the phone instead of returning it
def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    print(book.get(name))

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    find_contact(book, "Ada")
    show_contacts(book)

if __name__ == "__main__":
    main()
