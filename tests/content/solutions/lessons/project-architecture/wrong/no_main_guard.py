# wrong: main() is called without the main guard
# fails: The main guard starts main()
# says: Start main() from the main guard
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
    print(find_contact(book, "Ada"))
    show_contacts(book)

main()
