# wrong: main() fills and prints the book itself instead of calling the functions
# fails: main() calls add_contact()
# says: does not call add_contact() or show_contacts()
def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    return book.get(name)

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = {"Ada": "555-1234"}
    print(book)
    print(find_contact(book, "Ada"))

if __name__ == "__main__":
    main()
