# wrong: add_contact makes a new book with only the newest contact in it
# fails: find_contact(book, name) returns
# says: Only the last contact is kept
def add_contact(book, name, phone):
    book = {name: phone}
    return book

def find_contact(book, name):
    return book.get(name)

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = add_contact({}, "Ada", "555-1234")
    show_contacts(book)
    print(find_contact(book, "Ada"))

if __name__ == "__main__":
    main()
