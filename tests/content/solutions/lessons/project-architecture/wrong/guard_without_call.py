# wrong: the guard names main without calling it, so nothing runs
# fails: The main guard starts main()
# says: write main() with its brackets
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

if __name__ == "__main__":
    main
